#include "ui/shell/Style.h"

#include <QApplication>
#include <QFile>

// The style sheet is compiled into this library; a static library's
// resources must be registered by name before first use.
static void RegisterStyleResource() {
    Q_INIT_RESOURCE(deedwell);
}

namespace deedwell::ui {

namespace {
QString Sheet(const char* name) {
    QFile sheet(QStringLiteral(":/deedwell/") + QString::fromLatin1(name));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}
}  // namespace

void ApplyStyle(QApplication& application) {
    RegisterStyleResource();
    application.setStyleSheet(Sheet("startup.qss") + Sheet("deedwell.qss"));
}

void ApplyStartUpStyle(QApplication& application) {
    RegisterStyleResource();
    application.setStyleSheet(Sheet("startup.qss"));
}

}  // namespace deedwell::ui
