// What every trainer window shares: the example on display, the task-type radio
// buttons and their samples, "next example", check, solution, the font spin,
// "?", exit, and the measurement display. A trainer window derives from
// TrainerFrame, creates its controls, hands the shared ones to the frame
// (QuestionImage, AnswerImage, SamplesImage, FontSpin, Radios, AnswerEdits) and
// fills in the hooks: its captions and placements, its check, its article table.
//
// Wiring done by the frame once the controls are handed over (call
// ConnectFrame() at the end of the window's constructor): every radio button's
// click goes to RadioClick(tag of the button = its place + 1), every answer
// field's change to AnswerChange(), Shift+F5 in the answer fields to the
// measurement display, and the font spin's change to SpinChange().
#pragma once

#include <QObject>
#include <vector>

#include "platform/form.h"
#include "platform/short_string.h"

class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace trv {

class ImageBox;
class TaskFamily;

class TrainerFrame : public Form {
    Q_OBJECT
public:
    // typeCount = n: the radio buttons are n + 1, the last one standing for any type.
    TrainerFrame(TaskFamily& family, int typeCount, const ShortString& windowKey,
                 QWidget* parent = nullptr);
    ~TrainerFrame() override;

    // The example on display (variant 0 before the first one), the Tag of the
    // checked radio button (1..n+1) and the window font size.
    int CurType = 0;
    int CurVariant = 0;
    int SelectedTag = 1;
    int WinFontSize = 11;

    int TypeCount() const { return typeCount_; }
    const ShortString& WindowKey() const { return windowKey_; }
    TaskFamily& Family() { return family_; }

    // The shared handlers (also the buttons' click handlers).
    void NextExample();          // "Следующий пример"
    void RadioClick(int tag);    // any task-type radio button
    void AnswerChange();         // any answer field changed
    void CheckClick();           // "Проверить ответ"
    void SolutionClick();        // "Дать правильное решение"
    void SpinChange(int value);  // the font spin; values outside 6..32 are ignored
    void InfoClick();            // "?"
    void ExitClick();            // "Выход": saves the spin's value and closes
    void ShowMeasurement();      // the boxes the test sheet reserves ("kim tur" + Shift+F5)
    // Captions, placements and the type samples, at the window font size.
    void Arrange();

protected:
    // Shared controls, created by the trainer window.
    ImageBox* QuestionImage = nullptr;
    ImageBox* AnswerImage = nullptr;
    ImageBox* SamplesImage = nullptr;
    QSpinBox* FontSpin = nullptr;
    std::vector<QRadioButton*> Radios;     // Tag = place + 1
    std::vector<QLineEdit*> AnswerEdits;   // cleared by "next example"

    void ConnectFrame();
    // Gives an image its canvas size and the formula font.
    static void SetupImage(ImageBox* image, int width, int height);
    void FormActivate() override;

    // Hooks ----------------------------------------------------------------------
    // Captions from LangText and every placement at WinFontSize.
    virtual void ArrangeControls() = 0;
    // The trainer's check of the typed answer; the answer image is already
    // cleared and is CurCanvas.
    virtual void CheckAnswer() = 0;
    // Reference article of a task type.
    virtual void ArticleOf(int type, int& article, int& anchor) = 0;
    // The sample of a type (1..n) for the samples image, in formula mark-up.
    virtual ShortString TypeSample(int type) = 0;
    // Draws the current example on the question image (CurCanvas).
    virtual void DrawCurrentQuestion() = 0;
    // Draws the solution on the answer image (CurCanvas); by default at
    // (width/20, height/10) of the answer image.
    virtual void DrawCurrentSolution();
    // The right answer for the measurement display, at (x, y).
    virtual void WriteRightAnswer(int x, int y, int size);
    // Trainers without the measurement display return false.
    virtual bool HasMeasurementDisplay() const { return true; }
    // Trainers that show reference links reset RefArticle on a new example.
    virtual bool UsesReferenceLinks() const { return false; }

    // Helpers for the hooks.
    void ClearImage(ImageBox* image);
    void DrawTypeSamples();
    int FontSpinMin() const { return 6; }
    int FontSpinMax() const { return 32; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TaskFamily& family_;
    int typeCount_;
    ShortString windowKey_;
};

}  // namespace trv
