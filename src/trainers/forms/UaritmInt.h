// TFaritmInt: the integer operations trainer window (window key "UaritmInt").
#pragma once

#include <array>

#include "trainers/forms/trainer_frame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace trv {

class ImageBox;

class TFaritmInt : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFaritmInt(QWidget* parent = nullptr);

    QLabel* ST1;
    ImageBox* Image1;
    QLabel* ST3;
    QLineEdit* Edit1;
    QPushButton* B1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    ImageBox* Image2;
    QLabel* ST5;
    std::array<QRadioButton*, 9> RB;  // RB[0] = RB1 ... RB[8] = RB9 (any type)
    ImageBox* Image3;
    QLabel* ST4;
    QSpinBox* SpinEdit1;
    QPushButton* Binf;

    void B1Click() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void BinfClick() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    void ArrangeControls() override;
    void CheckAnswer() override;
    void ArticleOf(int type, int& article, int& anchor) override;
    ShortString TypeSample(int type) override;
    void DrawCurrentQuestion() override;
    void WriteRightAnswer(int x, int y, int size) override;
};

}  // namespace trv
