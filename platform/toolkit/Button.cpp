#include "Button.h"

#include "ErrorReport.h"

void Button::AddClick(EventHandler handler) {
    connect(this, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { RunReportingErrors(window(), handler); });
}
