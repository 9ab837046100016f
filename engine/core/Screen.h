#pragma once

namespace engine {

// The drawable's size in pixels. Headless runs use 1280 x 720; the window writes its real size.
struct Screen {
    int width = 1280;
    int height = 720;
};

}  // namespace engine
