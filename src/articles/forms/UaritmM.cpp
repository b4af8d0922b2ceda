#include "articles/forms/UaritmM.h"

namespace trv {

TFaritmM::TFaritmM(QWidget* parent) : TopicMenu(parent, "UaritmM", 0, "font") {}
void TFaritmM::BnaturClick() {}
void TFaritmM::BintClick() {}
void TFaritmM::BrecFClick() {}
void TFaritmM::BsumClick() {}
void TFaritmM::BmultClick() {}
void TFaritmM::BbrackClick() {}

}  // namespace trv
