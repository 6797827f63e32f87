// The journal window: the recorded castings, newest first, and the name and
// both interpretations of the one selected.
#pragma once

#include "journalrows.h"
#include "platform/form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QTextEdit;

class TLogForm : public TForm {
    Q_OBJECT
public:
    TLogForm(Services& services, QWidget* parent);

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* LogsBox;
    QLabel* Label3;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    QTextEdit* Res1Memo;
    QGroupBox* GroupBox2;
    QTextEdit* Res2Memo;

    // The rows listed at the last showing.
    const JournalRows& rows() const { return m_rows; }

public slots:
    void FormShow();
    void LogsBoxClick();

protected:
    void formShow() override;

private:
    void createList();
    void createResults();
    QTextEdit* createMemo(QWidget* parent, const QRect& place);
    QGroupBox* createGroup(const char* name, const QString& caption, const QRect& place);

    JournalRows m_rows;
};
