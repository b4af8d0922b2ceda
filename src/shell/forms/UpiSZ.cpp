#include "shell/forms/UpiSZ.h"

namespace trv {

TFpiSZ* FpiSZ = nullptr;

TFpiSZ::TFpiSZ(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FpiSZ"));
    Image4 = new ImageBox(this, 137, 129);
    Image4->setGeometry(8, 8, 137, 129);
}

}  // namespace trv
