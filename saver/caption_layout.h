// Where the two caption lines go: the title in bold at 16 points, the credits at 8 points, both
// divided by the scale; the title at 94% of the window's height, the credits 25 / scale below;
// each centred on its text alone and drawn with one space on either side.
#pragma once

#include <string>

namespace lumivane {

int TitlePointSize(double scaleY);
int CreditsPointSize(double scaleY);
int CaptionTitleTop(int clientHeight);
int CaptionCreditsTop(int clientHeight, double scaleY);
// Left edge for a line whose text (without the spaces) is textWidth wide.
int CaptionLeft(int clientWidth, int textWidth);
// " text ".
std::string CaptionText(const std::string& text);

}  // namespace lumivane
