#include "saver/caption_layout.h"

namespace lumivane {

int TitlePointSize(double scaleY) { return static_cast<int>(16 / scaleY); }

int CreditsPointSize(double scaleY) { return static_cast<int>(8 / scaleY); }

int CaptionTitleTop(int clientHeight) { return static_cast<int>(clientHeight * 0.01 * 94); }

int CaptionCreditsTop(int clientHeight, double scaleY) {
  return static_cast<int>(CaptionTitleTop(clientHeight) + 25 / scaleY);
}

int CaptionLeft(int clientWidth, int textWidth) { return clientWidth / 2 - textWidth / 2; }

std::string CaptionText(const std::string& text) { return " " + text + " "; }

}  // namespace lumivane
