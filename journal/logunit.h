// The journal window: the recorded castings, newest first, and the name and
// both interpretations of the one selected.
#pragma once

#include "journalrows.h"
#include "platform/form.h"
#include "platform/linelist.h"

class Journal;
class QFrame;
class QGroupBox;
class QListView;
class JournalRowModel;
class QTextEdit;
struct Interpretations;

class TLogForm : public TForm {
    Q_OBJECT
public:
    // Only reads the journal `LogBox` and the interpretations.
    TLogForm(Services& services, const Interpretations& texts, const Journal& LogBox,
             QWidget* parent);

    // The rows listed at the last showing.
    const JournalRows& rows() const { return m_rows; }

public slots:
    void FormShow();
    void LogsBoxClick();

protected:
    void onShown() override;

private:
    void createList();
    void createResults();
    QTextEdit* createMemo(QWidget* parent, const QRect& place);
    QGroupBox* createGroup(const char* name, const QString& caption, const QRect& place);
    void listRows();
    void fitName();

    const Interpretations& m_texts;
    const Journal& LogBox;
    JournalRows m_rows;
    // The journal lines the rows were listed from (a copy that shares them,
    // so a change shows).
    LineList m_listedLines;
    JournalRowModel* m_model = nullptr;

    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListView* LogsBox = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTextEdit* Res1Memo = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QTextEdit* Res2Memo = nullptr;
};
