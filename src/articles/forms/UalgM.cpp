#include "articles/forms/UalgM.h"

namespace trv {

TFalgM::TFalgM(QWidget* parent) : TopicMenu(parent, "UalgM", 0, "font") {}
void TFalgM::BbaseClick() {}
void TFalgM::BpropClick() {}
void TFalgM::BlinClick() {}
void TFalgM::BsquClick() {}

}  // namespace trv
