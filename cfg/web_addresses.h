// The product's two fixed web addresses. A publisher changes them here.
#pragma once

namespace lumivane {

// The maker's site: Help, "Visit the Lumivane Website", and the about box's link.
inline constexpr const char* kMakerWebAddress = "https://www.morvanta.example/lumivane/";
// The image sets' publisher: the link over a set's credits picture.
inline constexpr const char* kPublisherWebAddress = "https://www.quillmere.example/";

}  // namespace lumivane
