#pragma once
// The designs measure in twips: 15 to a pixel (96 dpi logical pixels; Qt scales them for
// high-dpi screens).
namespace platform {

inline constexpr int kTwipsPerPixel = 15;

} // namespace platform
