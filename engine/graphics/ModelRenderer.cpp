/*
 * Exposes the model name, the fitting box, the colours and the limb pose under reflected names. No
 * drawing or animation happens here: the limb values are plain data that other code sets and
 * reads.
 */
#include "engine/graphics/ModelRenderer.h"

namespace engine {

void ModelRenderer::Reflect(TypeBuilder<ModelRenderer>& type) {
    type.Field("model", &ModelRenderer::model)
        .Field("fit", &ModelRenderer::fit)
        .Field("yaw", &ModelRenderer::yaw)
        .Field("center", &ModelRenderer::center)
        .Field("size", &ModelRenderer::size)
        .Field("color", &ModelRenderer::color)
        .Field("emissive", &ModelRenderer::emissive)
        .Field("hideStandIns", &ModelRenderer::hideStandIns)
        .Field("limbSwing", &ModelRenderer::limbSwing)
        .Field("limbPhase", &ModelRenderer::limbPhase)
        .Field("armLift", &ModelRenderer::armLift)
        .Field("fourLegs", &ModelRenderer::fourLegs);
}

}  // namespace engine
