/*
 * Lays out four buttons around a zoom readout and passes each click on as a signal. The bar never
 * changes the zoom itself: the readout moves only when ShowZoom is called, so whoever handles the
 * signals must report the new zoom back.
 */
#include "platform/qt/zoom_bar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <cmath>

namespace tessivar::platform::qt {
namespace {

QPushButton* MakeButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFocusPolicy(Qt::NoFocus);
  // Inside a dialog, Enter must not press a zoom button.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

ZoomBar::ZoomBar(const QString& labels, QWidget* parent)
    : QWidget(parent), readout_(new QLabel(this)) {
  // Missing labels become empty texts, so the four lookups below stay in range; parts after the
  // fourth are ignored.
  QStringList texts = labels.split(QLatin1Char('|'));
  while (texts.size() < 4) texts.append(QString());
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  QPushButton* out = MakeButton(texts[0], this);
  QPushButton* in = MakeButton(texts[1], this);
  QPushButton* fit = MakeButton(texts[2], this);
  QPushButton* actual = MakeButton(texts[3], this);
  readout_->setAlignment(Qt::AlignCenter);
  layout->addWidget(out, 2);
  layout->addWidget(readout_, 3);
  layout->addWidget(in, 2);
  layout->addWidget(fit, 3);
  layout->addWidget(actual, 3);
  connect(out, &QPushButton::clicked, this, &ZoomBar::ZoomOutRequested);
  connect(in, &QPushButton::clicked, this, &ZoomBar::ZoomInRequested);
  connect(fit, &QPushButton::clicked, this, &ZoomBar::FitRequested);
  connect(actual, &QPushButton::clicked, this, &ZoomBar::ActualSizeRequested);
  // Gives the readout 100% until the first zoom is reported.
  ShowZoom(1.0);
}

void ZoomBar::ShowZoom(double zoom) {
  // A zoom of 1/32 shows as 3.1% and 1/24 as 4.2%, while 2/3 is rounded to 67%.
  const double percent = zoom * 100;
  // Below 10 % a decimal tells the steps apart.
  readout_->setText(percent < 10 ? QString::number(percent, 'f', 1) + QLatin1Char('%')
                                 : QString::number(std::lround(percent)) + QLatin1Char('%'));
}

void ZoomBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The template gives the bar one row's height; the buttons take all of it.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setFixedHeight(height());
}

}  // namespace tessivar::platform::qt
