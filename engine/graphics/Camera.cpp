/*
 * Builds a camera's view and projection matrices and uses them to convert between screen pixels
 * and world space. Both conversions pass through normalised device coordinates (-1 to 1) within
 * the viewport rectangle, so ScreenPointToRay and WorldToScreenPoint must keep matching formulas.
 * The matrices are rebuilt on each call from the current transform, fields and screen size.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
}

// View space looks down -z (right-handed, as GL wants); the engine's forward is +z, so the view
// matrix mirrors z.
glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

float Camera::Aspect(const Screen& screen) const {
    const float w = rect.z * static_cast<float>(screen.width);
    const float h = rect.w * static_cast<float>(screen.height);
    return h > 0.0f ? w / h : 1.0f;
}

glm::mat4 Camera::ProjectionMatrix(const Screen& screen) const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(screen), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& p, const Screen& screen) const {
    const float vx = rect.x * screen.width, vy = rect.y * screen.height;
    const float vw = rect.z * screen.width, vh = rect.w * screen.height;
    // With a viewport 800 pixels wide starting at 0, x = 600 gives 600 / 800 * 2 - 1 = 0.5. A
    // viewport without width falls back to the centre.
    const float ndcX = vw > 0 ? ((p.x - vx) / vw) * 2.0f - 1.0f : 0.0f;
    const float ndcY = vh > 0 ? ((p.y - vy) / vh) * 2.0f - 1.0f : 0.0f;
    const glm::mat4 inv = glm::inverse(ProjectionMatrix(screen) * ViewMatrix());
    // The same pixel is unprojected at the near plane (z = -1) and the far plane (z = 1), and
    // dividing by w undoes the perspective. The ray therefore starts on the near plane, not at the
    // camera's position.
    glm::vec4 nearP = inv * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    nearP /= nearP.w;
    farP /= farP.w;
    Ray ray;
    ray.origin = glm::vec3(nearP);
    ray.direction = glm::normalize(glm::vec3(farP - nearP));
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const Screen& screen) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(screen) * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const glm::vec3 ndc = glm::vec3(clip) / w;
    const float vx = rect.x * screen.width, vy = rect.y * screen.height;
    const float vw = rect.z * screen.width, vh = rect.w * screen.height;
    // View space looks down -z, so the negation makes depth positive in front of the camera. A
    // point behind it still gets x and y values; a negative z is how callers can tell.
    return {vx + (ndc.x + 1.0f) * 0.5f * vw, vy + (ndc.y + 1.0f) * 0.5f * vh, -view.z};
}

Camera* Camera::Main(const Scene& scene) {
    for (GameObject* o : scene.FindGameObjectsWithTag("MainCamera"))
        for (Camera* c : o->GetComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
