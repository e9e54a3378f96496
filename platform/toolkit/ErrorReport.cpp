#include "ErrorReport.h"

#include <QMessageBox>
#include <new>

#include "Errors.h"
#include "Translation.h"

namespace {

ErrorReportCapture* capture = nullptr;

ErrorReport ReportOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CommandError& commandError) {
        return {Translate("ErrorKind", commandError.Kind()), commandError.what()};
    } catch (const std::bad_alloc&) {
        return {Translate("ErrorReport", "Out of memory"),
                Translate("ErrorReport", "There is not enough memory to finish the command.")};
    } catch (const std::exception& other) {
        return {Translate("ErrorReport", "Unexpected error"), other.what()};
    } catch (...) {
        return {Translate("ErrorReport", "Unexpected error"),
                Translate("ErrorReport", "The command failed for an unknown reason.")};
    }
}

void Show(QWidget* window, const ErrorReport& report) {
    const QString heading = QString::fromStdString(report.heading);
    QMessageBox box(QMessageBox::Warning, heading, {}, QMessageBox::Ok, window);
    // Rich text for a bold heading; the message is escaped, since it may quote what the user typed.
    box.setTextFormat(Qt::RichText);
    box.setText("<b>" + heading.toHtmlEscaped() + "</b><p>" +
                QString::fromStdString(report.message).toHtmlEscaped() + "</p>");
    box.exec();
}

}  // namespace

void RunReportingErrors(QWidget* window, const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        const ErrorReport report = ReportOf(std::current_exception());
        if (capture != nullptr) {
            capture->reports_.push_back(report);
        } else {
            Show(window, report);
        }
    }
}

ErrorReportCapture::ErrorReportCapture() {
    capture = this;
}

ErrorReportCapture::~ErrorReportCapture() {
    capture = nullptr;
}
