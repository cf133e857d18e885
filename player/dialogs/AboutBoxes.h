#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace vesk {

// "About the game...": the game's name and the about text its set-up gives.
class AboutGameDialog : public QDialog {
    Q_OBJECT
public:
    AboutGameDialog();

    void setGameName(const QString& name);
    QString gameName() const;
    void setAboutText(const QString& text);
    QString aboutText() const;

private:
    QLabel* lblGameName_ = nullptr;
    QPlainTextEdit* memoAbout_ = nullptr;
};

// "About VESK...": the player's own version and motto.
class AboutVeskDialog : public QDialog {
    Q_OBJECT
public:
    AboutVeskDialog();
};

} // namespace vesk
