// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the program's main window, full screen, silver. It applies the
// settings, the language and the layout at every activation; its "выход" saves
// the font size and ends the program.
#pragma once

#include <functional>
#include <vector>

#include "platform/qt/form.h"
#include "platform/short_string.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSpinBox;

namespace trv {

// What the main menu's activity buttons open, and the work other windows do at
// its creation and language change. Set them before the main menu is created
// (WireMainMenu does, at start-up); an empty hook does nothing.
struct MainMenuHooks {
    std::function<void()> OnReference;              // B1: the reference topic menu
    std::function<void()> OnTraining;               // B2: the training menu
    std::function<void(bool timeLimited)> OnTest;   // B3 (false) and B4 (true)
    std::function<void()> OnAbout;                  // B6: the about window
    std::function<void()> EnsureArticleViewer;      // CMBChange: make the article viewer available (created on first use)
    std::function<void()> PrepareGeometryTables;    // FormCreate: the geometry trainer's parameter tables
};
MainMenuHooks& MenuHooks();

class TFZR : public Form {
    Q_OBJECT
public:
    explicit TFZR(QWidget* parent = nullptr);

    QLabel* ST1;
    QPushButton* B6;
    QPushButton* B1;
    QPushButton* B2;
    QPushButton* B3;
    QPushButton* B4;
    QPushButton* B5;
    QLabel* ST2;
    QSpinBox* SpinEdit1;
    QLabel* ST3;
    QComboBox* CMB;

    int FontSize = 11;

    void FormCreate();
    void CMBChange();
    void SpinEdit1Change();
    void B1Click();
    void B2Click();
    void B3Click(QPushButton* sender);
    void B5Click();
    void B6Click();

    // The placement of every control at the current font size.
    void Arrange();
    // Stores the combo's language in ZR.PRM (the pupil chose it).
    void RememberLanguage();

protected:
    void FormActivate() override;

private:
    std::vector<ShortString> languageFiles_;  // the file of each combo entry ("" = built-in)
    bool choiceRestored_ = false;
    // Escape must not end the program: only "выход" (which saves) does.
};

extern TFZR* FZR;

// Fills MenuHooks() with the windows of the other activities (src/shell/forms/wiring.cpp).
void WireMainMenu();

// The start-up after the application object exists: seeds nothing (the caller
// did), wires the hooks, creates the main menu FZR, the stop and question windows,
// the wait cover and the scratch picture window, and routes I/O errors to a
// message box. The caller shows FZR and runs the message loop.
void StartProgram();

}  // namespace trv
