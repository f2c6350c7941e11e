#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// Names follow the stored column names, so some are not in the usual case.
// NOLINTBEGIN(readability-identifier-naming)

namespace lekha::shell {

// Who is signed in: what the engine's machines read of the session, through their context.
struct User {
    QString USER_NAME;
    QString USER_TYPE;
};

// Who is working, in which financial year, for which company. Every window reads it through
// session(); the login, the start-up and the year's read and choice write it. The user comes
// first, as a context hands it out alone. The engine reads none of it but through its context
// and the books it is given.
struct Session : User {
    bool JUST_LOGGED_IN = false;  // the reminder list is still to show after this login

    // the working year and its FFYR row
    qint16 YEAR_CODE = 0;
    QDate FDATE1;
    QDate FDATE2;
    QString REMARKS;

    // the company of the working year, as its year row gives it
    QString COMP_N;
    QString CADD2;
    QString CADD3;
    QString CADD4;
    QString CADD5;
    QString CADD6;
    QString CADD7;
    QString CADD8;
    QString CADD9;
    QString CADD10;
    QString COMP_LOGO;
    QString D_INV_SER;
    QString D_TM1;
    QString D_TM2;
    QString D_TM3;
    QString D_TM4;
    QString CMP_DIST_STATE;
    // made by the year read: the purchase terms' payee line and the tax number's caption
    QString PAYEE_LINE;
    QString TAX_NO_LABEL;

    qint16 TARGET_YEAR_CODE = 0;  // the balance transfer's target: the year created or chosen last
};

// The balance transfer's target year, set by the year creation and the transfer's year list.
void setTransferTarget(qint16 yearCode);

namespace detail {
// The one live value. The windows read it through session() (program_values.h); the routines
// that own each part (start-up, year read, login) write it.
extern Session* const live;
}  // namespace detail

}  // namespace lekha::shell

// NOLINTEND(readability-identifier-naming)
