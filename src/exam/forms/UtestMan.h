// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test window: the 20 questions of a freshly composed test on one scrolled
// sheet, their answer controls beside it, "заполнение", "проверка" / "сдача",
// and in a timed test the clock that hands the test in after 20 minutes.
#pragma once

#include <QPoint>
#include <chrono>
#include <vector>

#include "platform/qt/form.h"
#include "platform/qt/scroll_keys.h"
#include "exam/sheet.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTimer;
class QWheelEvent;

namespace trv {

class ImageBox;

class TFtestMan : public Form {
    Q_OBJECT
public:
    explicit TFtestMan(QWidget* parent = nullptr);
    ~TFtestMan() override;

    ImageBox* Image1;
    QScrollBar* ScrollBar1;
    QPushButton* B1;  // "выход"
    QPushButton* B2;  // "проверка" / "сдача"
    QPushButton* B3;  // "заполнение"
    QPushButton* B4;  // "бланк в PDF": the worksheet and its answer key (untimed test only)
    QLabel* ST1;
    QSpinBox* SpinEdit1;
    QLabel* ST2;
    QLineEdit* E1;  // elapsed time
    QLabel* ST3;
    QLineEdit* E2;  // remaining time
    QTimer* Timer1;

    TestSheet Sheet;
    int FontSize = 10;
    int Elapsed = 0;

    void FormCreate();
    void B1Click();
    void B2Click();
    void B3Click();
    void B4Click();
    void SpinEdit1Change();
    void ScrollBar1Change();
    // One second of the clock (the timer calls it; tests drive it directly).
    void Timer1Timer();
    void Image1MouseDown(int x, int y);
    void Image1Click();
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    void BuildSheet(bool rebuild);
    void PaintSheet();
    void PlaceTestControls();
    void ShowTimes();

    // Closing, however it happens, stops the clock.
    void done(int r) override;

    // The scroll bar's range.
    static constexpr int kSheetBarMax = 10000;
    // The remaining time shows red from here on (seconds).
    static constexpr int kLastMinute = 60;

protected:
    void FormActivate() override;
    void wheelEvent(QWheelEvent* e) override;
    // Up / Down a line, Page Up / Page Down a page, Home / End the ends.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wheel(int delta);
    ScrollGeometry SheetScroll() const;
    void SetCaptions();
    void ShowAnalysis();
    void HandInAtTimeOut();
    void Finish();
    void OrderTabs();

    bool activated_ = false;
    bool finished_ = false;
    bool handInPending_ = false;  // the time ran out while the results window was open
    Form* subWindow_ = nullptr;
    QPoint lastDown_;
    QWidget* firstEdit_ = nullptr;  // the first answer field in Tab order
    std::vector<QWidget*> tabOrder_;  // the answer fields in Tab order
    int checks_ = 0;  // gradings of this test so far
    std::chrono::steady_clock::time_point started_;
};

extern TFtestMan* FtestMan;

// The widget the sheet made for an entry (edit, static text or bar), or nullptr.
QWidget* SheetControlWidget(const EntryItem* e);

// The main menu's test buttons: a new test window, shown modally and destroyed.
void RunPupilTest(bool timeLimited);

}  // namespace trv
