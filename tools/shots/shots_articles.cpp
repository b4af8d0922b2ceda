// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the article viewer (the sample article at several font sizes, at its
// top, at an anchor, with a link hovered) and of the five reference topic menus.
#include <QPushButton>
#include <algorithm>
#include <QScrollBar>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "articles/layout.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "shots.h"

namespace {

// The sample article source beside the tests; a small one when it is missing.
std::string SampleSource() {
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "test/fixtures/sample_article.txt";
    std::ifstream in(file, std::ios::binary);
    if (in) return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return "## 1\n~C ~+4 ~[B] Пример статьи ~0 ~[] ~h\n"
           "Дробь `3/4` и смешанное число `1/2/3` стоят в строке, корень `~2~` тоже. "
           "Ссылка #2,1 на вторую статью, длинная, на двух строках# и кнопка \\@Ж Проверить ответ\\ . ~h\n"
           "~M1 Здесь якорь. ~h\n## 2\nВторая статья.\n";
}

// The first article of the sample and the highest anchor it marks (the one
// furthest down, in the sample's own order).
void SampleTarget(const std::string& src, int& article, int& anchor) {
    article = 1;
    anchor = 0;
    std::smatch m;
    if (!std::regex_search(src, m, std::regex("## *([0-9]+)"))) return;
    article = std::stoi(m[1]);
    const std::string rest = m.suffix().str();
    const std::string body = rest.substr(0, rest.find("\n## "));
    const std::regex mark("~M([0-9]+)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), mark); it != std::sregex_iterator(); ++it)
        anchor = std::max(anchor, std::stoi((*it)[1]));
}

// Opens the viewer on the sample at a font size and runs step inside it.
void WithViewer(trv::shots::Context& ctx, int anchor, const std::function<void(trv::TFask&)>& step) {
    (void)ctx;
    trv::shots::WorkDir dir;
    trv::shots::SetScreen(1280, 1024);
    const std::string src = SampleSource();
    if (!trv::shots::PackList("TRV.F00", src)) return;
    trv::OpenSettings();
    trv::shots::SelectLanguage();
    int article = 1, mark = 0;
    SampleTarget(src, article, mark);
    trv::TFask* v = trv::EnsureArticleViewer();
    trv::shots::OnModal([&] {
        step(*v);
        v->BexClick();
    });
    v->ShowArticle(article, anchor < 0 ? mark : anchor);
    trv::LangSelect(0);
}

}  // namespace

SHOT_SCENE(article_viewer) {
    for (int size : {8, 12, 20, 32}) {
        WithViewer(ctx, 0, [&](trv::TFask& v) {
            v.SE1->setValue(size);
            trv::shots::SavePng(ctx, &v, "article_viewer_font" + std::to_string(size) + "_top");
        });
    }
}

SHOT_SCENE(article_viewer_anchor) {
    for (int size : {12, 20}) {
        WithViewer(ctx, -1, [&](trv::TFask& v) {
            // The size is chosen first (which scrolls to the top); then the
            // article is opened at its anchor, as a link would.
            v.SE1->setValue(size);
            trv::CurrentView->scroll = 0;
            trv::LayoutArticle(*trv::CurrentView);
            trv::CurrentView->scroll = v.AnchorToPosition();
            v.SB1->setValue(trv::CurrentView->scroll);
            v.RepaintArticle();
            trv::shots::SavePng(ctx, &v, "article_viewer_font" + std::to_string(size) + "_anchor");
        });
    }
}

SHOT_SCENE(article_viewer_hover) {
    WithViewer(ctx, 0, [&](trv::TFask& v) {
        v.SE1->setValue(12);
        if (!trv::CurrentView || trv::CurrentView->links.empty()) return;
        // The link lines are listed last line first: hover the page's first link.
        const trv::LinkLine& l = trv::CurrentView->links.back();
        v.Image1MouseMove((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2 + v.ScrollOffset());
        trv::shots::SavePng(ctx, &v, "article_viewer_font12_hover");
    });
}

namespace {

template <class M>
void MenuShot(trv::shots::Context& ctx, const std::string& name) {
    trv::shots::WorkDir dir;
    trv::shots::SetScreen(1280, 1024);
    trv::OpenSettings();
    trv::shots::SelectLanguage();
    M m;
    trv::shots::OnModal([&] {
        trv::shots::SavePng(ctx, &m, name);
        m.SpinEdit1->setValue(16);
        trv::shots::SavePng(ctx, &m, name + "_font16");
        m.close();
    });
    m.ShowModal();
}

}  // namespace

SHOT_SCENE(topic_menus) {
    MenuShot<trv::TFmenuH>(ctx, "menu_topics");
    MenuShot<trv::TFaritmM>(ctx, "menu_arithmetic");
    MenuShot<trv::TFpotenM>(ctx, "menu_powers");
    MenuShot<trv::TFalgM>(ctx, "menu_algebra");
    MenuShot<trv::TFtrigM>(ctx, "menu_trigonometry");
}
