#pragma once

#include <QLabel>

#include "explain/title_label.h"

namespace trevanos {

// The label above the level row that shows the chosen figure's title.
class FigureTitleLabel : public QLabel, public TitleLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(std::string_view caption) override
    {
        setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
};

}  // namespace trevanos
