#pragma once
// A one-line label whose size does not follow its text.
//
// A window keeps its size whatever it shows: this label asks its layout for
// room for its `reserve` text (a big money figure unless the form says
// otherwise), however long its own text is. A text that does not fit ends
// in "…", and the whole text shows in its tool tip, as plain text.

#include <QLabel>
#include <QString>

namespace deedwell::ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString reserve READ Reserve WRITE SetReserve)

  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QString Reserve() const { return reserve_; }
    void SetReserve(const QString& reserve);

    // The text as painted: the whole text, or its start and "…".
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Elides() const;
    void ShowWholeTextAsTip(bool cut);

    QString reserve_ = QStringLiteral("$999,999,999");
    bool tipIsText_ = false;
};

}  // namespace deedwell::ui
