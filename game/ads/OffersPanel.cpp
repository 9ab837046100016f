/*
 * Registers the offer card's fields and its LoadLevel method by name, and opens a fixed scene when
 * LoadLevel is called.
 */
#include "game/ads/OffersPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void OffersPanel::Reflect(engine::TypeBuilder<OffersPanel>& type) {
    type.Field("Title", &OffersPanel::Title)
        .Field("Image", &OffersPanel::Image)
        .Field("CompanyName", &OffersPanel::CompanyName)
        .Field("PrizeValue", &OffersPanel::PrizeValue)
        .Field("City", &OffersPanel::City)
        .Field("Info", &OffersPanel::Info)
        .Field("Featured", &OffersPanel::Featured)
        .Method("LoadLevel", &OffersPanel::LoadLevel);
}

// The scene is chosen by position, so reordering the build's scene list changes what opens.
void OffersPanel::LoadLevel() { engine().LoadSceneAt(kSceneIndex); }

}  // namespace game
