#include "articles/forms/UtrigM.h"

namespace trv {

TFtrigM::TFtrigM(QWidget* parent) : TopicMenu(parent, "UtrigM", 0, "font") {}
void TFtrigM::B1Click() {}
void TFtrigM::B2Click() {}

}  // namespace trv
