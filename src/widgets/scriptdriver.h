// ScriptDriver: drives the forms from a script of steps that name widgets by their object names
// (press, type, key, pick, row, cell, title, answer the next box, pick a file, picture, check), on
// the active window, inside modal windows too. It watches the windows that appear: each is handed
// to a picture callback once, message boxes are answered (by `responde=` or their escape/default
// button) and modal windows the script does not go on with are closed. Used in-process by tests and
// by vorta-host --script.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMessageBox;

namespace vorta::widgets {

class ScriptDriver : public QObject {
    Q_OBJECT
public:
    using WindowHandler = std::function<void(QWidget* window)>;
    // A step the driver does not know; returns false when it is not one of the caller's either.
    using ExtraStep = std::function<bool(const QString& step)>;
    using Report = std::function<void(const QString& text)>;

    explicit ScriptDriver(QObject* parent = nullptr);
    ~ScriptDriver() override;

    // Called once for every window that appears (and again after it was hidden and shown), and for
    // the `foto` step.
    void setPicture(WindowHandler h) { picture_ = std::move(h); }
    void setExtraSteps(ExtraStep s) { extra_ = std::move(s); }
    // Where errors and failed checks are written as they happen (stderr by default).
    void setReport(Report r) { report_ = std::move(r); }
    // Pause before each step, so that what the last one opened settles (150 ms by default).
    void setStepDelay(int ms) { delay_ = ms; }

    // Whether the step is one of the driver's, and a syntax check of it (empty when fine).
    static bool isDriverStep(const QString& step);
    static QString checkStep(const QString& step);

    // Runs one step now on the active window. False when it could not run (unknown step, a name
    // not on the active window, a control of the wrong kind or state); a failed check returns true
    // and counts as a failure.
    bool run(const QString& step);

    // Runs the steps from the event loop one after the other: a step that opens a modal window the
    // script goes on with lets the next steps run inside it. At the end, or after a step that could
    // not run, the modal windows still open are closed and finished() is emitted.
    void start(const QStringList& steps);
    bool isRunning() const { return started_ && !done_; }

    // Steps that could not run and failed checks, in order.
    QStringList errors() const { return errors_; }
    int failures() const { return int(errors_.size()); }

    // The window steps address: the active modal window, else the window shown last.
    QWidget* activeWindow() const;

signals:
    void finished(int failures);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void next();
    void schedule();
    void windowShown(QWidget* w);
    void answer(QMessageBox* box);
    bool nextStepDrives() const;
    void finish();
    void closeLeftovers(int attempt);
    void fail(const QString& text);
    bool missing(QWidget* window, const QString& name, const QString& kind = QString());

    bool click(QWidget* window, const QString& name);
    bool type(QWidget* window, const QString& name, const QString& text);
    bool key(QWidget* window, const QString& keys);
    bool choose(QWidget* window, const QString& name, const QString& text);
    bool row(QWidget* window, const QString& grid, const QString& number);
    bool cell(QWidget* window, const QString& spec);
    bool title(QWidget* window, const QString& grid, const QString& field);
    bool check(QWidget* window, const QString& spec);

    WindowHandler picture_;
    ExtraStep extra_;
    Report report_;
    int delay_ = 150;
    QStringList steps_;
    int index_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool finishing_ = false;
    QList<bool> running_; // per step in progress (nested in modal loops): whether its successor is scheduled
    QList<QPointer<QWidget>> seen_;
    QList<QPointer<QWidget>> shown_; // visible windows, in the order they appeared
    QStringList errors_;
};

} // namespace vorta::widgets
