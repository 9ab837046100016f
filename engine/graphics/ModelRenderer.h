#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {

// How a model fills its box: Stretch scales each axis to the box (furniture sized by the level
// design); Contain keeps its proportions, as large as fits, standing on the box's floor and
// centred on the other two axes (characters, small props).
enum class ModelFit { Stretch = 0, Contain = 1 };

// Draws an imported model (by its name in content/models/manifest.json) fitted into a box of
// the object: by default the object's unit box, the one a MeshRenderer's Box draws, so a prop
// whose collider and stand-in box come from the level design keeps its place and size.
// It only draws: colliders, physics and navigation never see the model. While the model is
// available, the stand-in MeshRenderers on this object (and, with hideStandIns, on its
// children) are not drawn; without the model cache they are, and the game looks as before.
// A renderer whose box is empty draws nothing and only hides its stand-ins (a prop whose look
// comes from another object's model).
//
// The limb fields drive a simple procedural walk of character models (ProceduralGait writes
// them): legs and arms swing by `limbSwing` (0 = still, 1 = a full stride) at `limbPhase`
// (radians), arms raised by `armLift` (0 = down, 1 = straight up); `fourLegs` trots an animal's
// legs instead.
class ModelRenderer final : public Component {
public:
    std::string model;
    ModelFit fit = ModelFit::Stretch;
    float yaw = 0.0f;                      // degrees about y, applied before fitting
    glm::vec3 center{0.0f};                // the box, in the object's local space
    glm::vec3 size{1.0f};
    Color color = Color::White();          // multiplies the model's colours
    Color emissive = Color::Black();
    bool hideStandIns = true;              // also hide the children's stand-in meshes
    float limbSwing = 0.0f;
    float limbPhase = 0.0f;
    float armLift = 0.0f;
    bool fourLegs = false;                 // the limbs are an animal's four legs (no arms)

    static void Reflect(TypeBuilder<ModelRenderer>& type);
};

}  // namespace engine
