#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// What the user is told when a command fails: the kind of error and what happened.
struct ErrorReport {
    std::string heading;
    std::string message;
    // The component field to mend (0 for the first), for an error about what the user typed.
    std::optional<std::size_t> fieldToMend;
};

// Runs a command; an error escaping it is reported in a message box over the window, and the
// program goes on. This is the one place where a command's errors reach the user: elsewhere they
// are only turned into one of the named kinds, or carried back to the command from a thread or
// the decoder process, and main prints the one that keeps the program from starting. Once the
// report is closed, the field to mend, if the error names one and the window is a Form with
// fields to mend, has the focus with its text selected; otherwise the focus is back where it was.
void RunReportingErrors(QWidget* window, const std::function<void()>& command);

// While it lives, reports are collected here instead of being shown, so that tests can check
// them without a person to close a message box.
class ErrorReportCapture {
public:
    ErrorReportCapture();
    ~ErrorReportCapture();
    ErrorReportCapture(const ErrorReportCapture&) = delete;
    ErrorReportCapture& operator=(const ErrorReportCapture&) = delete;

    const std::vector<ErrorReport>& Reports() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    friend void RunReportingErrors(QWidget* window, const std::function<void()>& command);

    std::vector<ErrorReport> reports_;
};
