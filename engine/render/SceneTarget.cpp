/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, built on demand. Bind makes it on
 * first use and again when the requested size changes, the scene is then drawn into it, and
 * BlitToWindow copies the colour to the window. Release zeroes the names and the size, so the next
 * Bind starts afresh.
 */
#include "engine/render/SceneTarget.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

namespace engine {

SceneTarget::~SceneTarget() {
    Release();
}

bool SceneTarget::Bind(glm::ivec2 size) {
    if (broken_ || size.x <= 0 || size.y <= 0) {
        return false;
    }
    if (framebuffer_ == 0 || size != size_) {
        Release();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("render: no off-screen scene buffer on this driver; the scene is drawn at full size");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            // Release leaves this flag alone, so later calls return false at once instead of
            // retrying and logging the warning every frame.
            broken_ = true;
            return false;
        }
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void SceneTarget::BlitToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Colour only: GL rejects a depth blit with GL_LINEAR, and linear filtering is what smooths
    // the stretch.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Zeroed names make a repeated call delete nothing and make Bind rebuild.
void SceneTarget::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (color_ != 0) glDeleteRenderbuffers(1, &color_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

}  // namespace engine
