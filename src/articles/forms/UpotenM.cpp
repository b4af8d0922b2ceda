#include "articles/forms/UpotenM.h"

namespace trv {

TFpotenM::TFpotenM(QWidget* parent) : TopicMenu(parent, "UpotenM", 0, "font") {}
void TFpotenM::BmainClick() {}
void TFpotenM::BnaturClick() {}
void TFpotenM::BnegatClick() {}
void TFpotenM::BrootClick() {}
void TFpotenM::BfrcClick() {}

}  // namespace trv
