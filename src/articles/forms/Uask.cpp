#include "articles/forms/Uask.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

#include "articles/show_article.h"
#include "platform/image_box.h"

namespace trv {

TFask* Fask = nullptr;

TFask::TFask(QWidget* parent) : Form(parent) {}
TFask::~TFask() {
    if (Fask == this) Fask = nullptr;
}
void TFask::ShowArticle(int, int) {}
void TFask::FormCreate() {}
void TFask::FormActivate() {}
void TFask::FormMouseWheelDown() {}
void TFask::FormMouseWheelUp() {}
void TFask::Image1Click(int, int) {}
void TFask::Image1MouseMove(int, int) {}
void TFask::BprevClick() {}
void TFask::BnextClick() {}
void TFask::BexClick() {}
void TFask::BclsClick() {}
void TFask::SB1Change() {}
void TFask::ST1DblClick() {}
void TFask::SE1Change() {}
void TFask::SE2Change() {}
void TFask::Button1Click() {}
void TFask::Button2Click() {}
void TFask::PlaceViewerControls() {}
int TFask::ScrollOffset() const { return 0; }
int TFask::AnchorToPosition() const { return 0; }
void TFask::RepaintArticle() {}
int TFask::ViewArticle() const { return 0; }
int TFask::ViewAnchor() const { return 0; }
int TFask::HistoryLength() const { return 0; }
int TFask::HistoryIndex() const { return -1; }
int TFask::HoverLink() const { return 0; }
void TFask::wheelEvent(QWheelEvent* e) { Form::wheelEvent(e); }
bool TFask::eventFilter(QObject* w, QEvent* e) { return Form::eventFilter(w, e); }

TFask* EnsureArticleViewer() {
    if (!Fask) Fask = new TFask();
    return Fask;
}

}  // namespace trv
