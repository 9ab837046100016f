#pragma once

#include "game/enemy/WayPointMovement.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/Inventory.h"
#include "game/interaction/Tool.h"
#include "tests/game/HudFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace interaction_testing {

// The HUD fixture with physics, and, once a level is loaded, the rest of what the interaction
// components meet in the gameplay scene: a player body with a character capsule on layer
// "Player" and the point sight rays aim at, an enemy patrol, and the Inventory with six tray
// slots (child 0 the highlight, child 1 the icon image) and a Tool for every id (only the sword
// can be used again). The interaction button is the HUD prefab's own.
class InteractionFixture : public hud_testing::HudFixture {
public:
    static constexpr const char* kButtonPath = "/HUD/HUDITems/InteractionHolder/interactionBtn";
    static constexpr int kSlots = 6;

    void SetUp() override {
        HudFixture::SetUp();
        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
    }

    void LoadInteractionLevel(int level) {
        LoadLevel(level);
        BuildExtras();
        Step();
    }

    engine::GameObject* Button() { return World().FindByPath(kButtonPath); }
    bool ButtonShown() {
        engine::GameObject* b = Button();
        return b && b->activeInHierarchy();
    }
    void TapButton() { Tap(engine::Handle<engine::GameObject>(Button())); }

    // A trigger zone (2 x 3 x 2 box, objCol) carrying T, on the default layer at CENTRE.
    template <class T>
    T& MakeZone(const std::string& name, const glm::vec3& centre) {
        engine::GameObject* zone = World().CreateDetached(name);
        zone->transform().SetPosition(centre);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2.0f, 3.0f, 2.0f};
        auto* component = zone->AddComponent<T>();
        component->interactionBtn = Button();
        component->objCol = box;
        World().AttachLoaded({zone});
        return *component;
    }

    // A solid box on layer "House".
    engine::GameObject* AddWall(const glm::vec3& centre, const glm::vec3& size) {
        engine::GameObject* wall = World().CreateGameObject("Wall");
        wall->SetLayer(engine::Layers::NameToLayer("House"));
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider>()->size = size;
        return wall;
    }

    engine::GameObject* Slot(int i) { return inventory_->allInventoryUIbtns[static_cast<std::size_t>(i)].Get(); }
    bool SlotShown(int i) { return Slot(i)->activeSelf(); }
    bool Highlighted(int i) { return Slot(i)->GetChild(0)->activeSelf(); }
    std::string SlotIcon(int i) {
        engine::GameObject* icon = Slot(i)->GetChild(1);
        return icon->activeSelf() ? icon->GetComponent<engine::Image>()->sprite.name : "";
    }
    // The slot a tool sits in, -1 when it is not in this level's inventory.
    int SlotOf(game::ToolsIds id) {
        const auto it = inventory_->myInventory.find(id);
        if (it == inventory_->myInventory.end()) return -1;
        for (int i = 0; i < kSlots; ++i)
            if (Slot(i) == it->second.Get()) return i;
        return -2;
    }
    static std::string IconOf(game::ToolsIds id) { return "tools/" + std::to_string(static_cast<int>(id)); }

    // Makes the effect source's plays countable (a short silent clip for every sound effect).
    int EffectPlays() {
        auto& audio = *Eng().GetModule<engine::AudioSystem>();
        return static_cast<engine::NullAudioBackend&>(audio.backend()).PlayCount(EffectSource().voice());
    }

    game::Inventory* inventory_ = nullptr;
    game::WayPointMovement* patrol_ = nullptr;
    engine::GameObject* aim_ = nullptr;

private:
    void BuildExtras() {
        engine::GameObject& body = Player();
        body.SetLayer(engine::Layers::NameToLayer("Player"));
        auto* capsule = body.AddComponent<engine::CharacterController>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = {0.0f, 0.9f, 0.0f};
        Rig().transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        aim_ = World().CreateGameObject("pointForMyRaycast", &body);
        aim_->transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
        body.GetComponent<game::PlayerController>()->pointForMyRaycast = aim_;

        engine::GameObject* enemy = World().FindWithTag(game::Constant::TAG::ENEMY);
        patrol_ = enemy->AddComponent<game::WayPointMovement>();
        enemy->transform().SetPosition({30.0f, 0.0f, 30.0f});

        engine::GameObject* holder = World().CreateDetached("Inventory");
        inventory_ = holder->AddComponent<game::Inventory>();
        inventory_->hud = &Hud();
        std::vector<engine::GameObject*> roots{holder};
        engine::GameObject* tray = World().FindByPath("/HUD/HUDITems/InventoryTray");
        for (int i = 0; i < kSlots; ++i) {
            engine::GameObject* slot = World().CreateGameObject("Slot" + std::to_string(i), tray);
            slot->AddComponent<engine::RectTransform>();
            slot->AddComponent<engine::Image>();
            slot->AddComponent<engine::Button>()->onClick.AddPersistentListener(*inventory_, "ToolTrayItemTapped");
            World().CreateGameObject("Highlight", slot)->AddComponent<engine::RectTransform>();
            engine::GameObject* icon = World().CreateGameObject("Icon", slot);
            icon->AddComponent<engine::RectTransform>();
            icon->AddComponent<engine::Image>();
            slot->GetChild(0)->SetActive(false);
            icon->SetActive(false);
            slot->SetActive(false);
            inventory_->allInventoryUIbtns.push_back(slot);
        }
        for (int id = 0; id < 18; ++id) {
            engine::GameObject* toolObject = World().CreateDetached("Tool" + std::to_string(id), holder);
            auto* tool = toolObject->AddComponent<game::Tool>();
            tool->id = static_cast<game::ToolsIds>(id);
            tool->toolSprite = engine::Sprite::Named(IconOf(tool->id));
            tool->canUseMultipleTime = tool->id == game::ToolsIds::Sword;
            inventory_->allMyTools.push_back(tool);
        }
        World().AttachLoaded(roots);

        auto* sounds = World().FindObjectOfType<game::SoundManager>();
        sounds->CARDCOLLECTION = "key_pickup";
        Step();
    }
};

}  // namespace interaction_testing
