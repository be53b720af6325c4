#pragma once

#include <QTimer>
#include <QWidget>

namespace trevanos {

// The die on the screen: a six-faced one with its pips, any other with its
// number. roll() tumbles it through a few faces before it lands on the one
// thrown, so that a class sees it being thrown.
class ChaosDie : public QWidget {
    Q_OBJECT

public:
    explicit ChaosDie(QWidget* parent = nullptr);

    void setFaces(int faces);
    int faces() const { return faces_; }
    // The face shown, 0 before the first throw.
    int face() const { return rolling_ ? 0 : face_; }
    bool rolling() const { return rolling_ > 0; }

    // Tumbles, then shows `face` and says landed().
    void roll(int face);
    // Shows `face` at once, ending any tumble without landed().
    void showFace(int face);

signals:
    void landed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tumble();

    QTimer timer_;
    int faces_ = 6;
    int face_ = 0;
    int shown_ = 0;
    int rolling_ = 0;  // tumbles left
};

}  // namespace trevanos
