// What the window asks of the world around it: where the program lives, a
// message for the user, and the end of the program. Tests put a recorder
// here, so that nothing blocks on a modal box or ends the test process.
#pragma once

#include <optional>

#include <QString>

class QWidget;

namespace irurc {

class Host {
public:
    virtual ~Host() = default;
    virtual QString programPath() const = 0;
    // A modal box with the text and one OK button; returns once dismissed.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // Ends the program with `exitCode` as soon as control is back with it.
    virtual void halt(int exitCode) = 0;
};

// The real thing, for the running program.
class ApplicationHost final : public Host {
public:
    QString programPath() const override;
    void showMessage(QWidget* parent, const QString& text) override;
    void halt(int exitCode) override;

    // Set once halt() was asked for: main() returns it instead of entering
    // the event loop, which may not be running yet.
    std::optional<int> haltCode() const { return haltCode_; }

private:
    std::optional<int> haltCode_;
};

}  // namespace irurc
