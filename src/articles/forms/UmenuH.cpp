#include "articles/forms/UmenuH.h"

namespace trv {

TFmenuH::TFmenuH(QWidget* parent) : TopicMenu(parent, "UmenuH", 13, "font") {}
void TFmenuH::BaritmClick() {}
void TFmenuH::BprocClick() {}
void TFmenuH::BpotenClick() {}
void TFmenuH::BalgClick() {}
void TFmenuH::BgeomClick() {}
void TFmenuH::BtrigClick() {}

void OpenReferenceMaterials(QWidget* parent) {
    TFmenuH m(parent);
    m.ShowModal();
}

}  // namespace trv
