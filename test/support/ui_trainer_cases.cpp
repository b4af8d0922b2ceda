// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_trainer_cases.h"

#include <QLineEdit>
#include <stdexcept>

#include "answers/entry_item.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"

namespace trv::test {

namespace {

// Builds the table that gives each trainer window's key a factory and a routine that enters an
// answer. The helpers wrap the concrete window class in std::function, so callers deal with
// TrainerFrame alone. The typing routines cast back without a check, so both columns of a row must
// name the same class.
template <class W>
std::function<std::unique_ptr<TrainerFrame>()> Make() {
    return [] { return std::make_unique<W>(); };
}

// Typed into the window's one answer field.
template <class W>
std::function<void(TrainerFrame&)> Type(const char* text) {
    // The lambda keeps the pointer, not a copy, so the text must outlive it; the table passes
    // string literals.
    return [text](TrainerFrame& f) { static_cast<W&>(f).Edit1->setText(QString::fromUtf8(text)); };
}

template <class W>
std::function<void(TrainerFrame&)> TypeFraction() {
    return [](TrainerFrame& f) {
        auto& w = static_cast<W&>(f);
        w.E1->setText(QStringLiteral("1"));
        w.E2->setText(QStringLiteral("5"));
        w.E3->setText(QStringLiteral("3"));
    };
}

// Two roots chosen and every field of them a wrong number: the longest verdict.
void QuadrWrong(TrainerFrame& f) {
    auto& w = static_cast<TFquadr&>(f);
    for (EntryItem* e = w.Entries(); e; e = e->Next)
        if (e->Kind == ekChoice && e->Group == (1 << 2)) {
            // The press comes first because it alone carries the position; the click takes none.
            w.Image1MouseDown(e->X + 1, e->Y + 1);
            w.Image1Click();
        }
    // Runs after the clicks, since hidden fields are skipped. In a window not yet shown nothing
    // would be typed.
    for (const auto& aw : w.AnswerWidgets())
        if (auto* edit = qobject_cast<QLineEdit*>(aw.widget); edit && edit->isVisible())
            edit->setText(QStringLiteral("7"));
}

}  // namespace

const std::vector<TrainerCase>& TrainerCases() {
    // Built on the first call and kept, so references to its rows stay valid.
    static const std::vector<TrainerCase> cases{
        {"UaritmInt", Make<TFaritmInt>(), Type<TFaritmInt>("-9999")},
        {"UfrcInt", Make<TFfrcInt>(), TypeFraction<TFfrcInt>()},
        {"Uprocent", Make<TFprocent>(), Type<TFprocent>("9999")},
        {"Upoten", Make<TFpoten>(), Type<TFpoten>("E")},
        {"Ulineq", Make<TFlineq>(), TypeFraction<TFlineq>()},
        {"Uquadr", Make<TFquadr>(), QuadrWrong},
        {"Ualg", Make<TFalg>(), Type<TFalg>("E")},
        {"Ugeom", Make<TFgeom>(), Type<TFgeom>("9999")},
        {"Usico", Make<TFsico>(), Type<TFsico>("7")},
    };
    return cases;
}

const TrainerCase& TrainerCaseNamed(const std::string& name) {
    for (const TrainerCase& c : TrainerCases())
        if (c.name == name) return c;
    // An unknown key throws with the key as its message.
    throw std::out_of_range(name);
}

}  // namespace trv::test
