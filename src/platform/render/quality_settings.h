#pragma once
// The device's rendering quality settings, as the game asks for them: how many
// top mipmap levels every texture skips, and how many lights shade per pixel.
// Recorded here; a renderer applies them. Back to the defaults when a runtime ends.

namespace velmora {

class QualitySettings {
  public:
    static int globalTextureMipmapLimit();
    static void SetGlobalTextureMipmapLimit(int levels);
    static int pixelLightCount();
    static void SetPixelLightCount(int count);
};

}  // namespace velmora
