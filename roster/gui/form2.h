#pragma once
// The loser dialog "Вемлик": shown at the end of every game with who lost, it offers
// another game or the end of the program.
#include <QWidget>

class QLabel;
class QPushButton;

namespace zhombus {

class Form2 : public QWidget {
    Q_OBJECT

  public:
    explicit Form2(QWidget* parent = nullptr);

    // Puts text into Idiot, in the largest size up to the form's that fits the label, and
    // shows the dialog.
    void ShowLoser(const QString& text);

    QLabel* Idiot() const { return idiot_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }

  signals:
    // "Сыграть ещё раз": the dialog has hidden itself; the chooser is to come back.
    void PlayAgain();
    // "Выйти из игры" or the close box: the program is to end.
    void Quit();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void SetIdiotText(const QString& text);

    QLabel* idiot_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace zhombus
