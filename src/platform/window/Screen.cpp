#include "platform/window/Screen.h"

#include <algorithm>

namespace bf::Screen {

namespace {
int gWidth = kDesignWidth;
int gHeight = kDesignHeight;
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }
float scale() { return static_cast<float>(gHeight) / kDesignHeight; }

void SetSize(int widthPixels, int heightPixels) {
  gWidth = std::max(1, widthPixels);
  gHeight = std::max(1, heightPixels);
}

}  // namespace bf::Screen
