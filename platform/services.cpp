/*
 * Turns a failed hand-off of an address to the desktop shell into an error naming that address.
 */
#include "services.h"

#include "verror.h"

void openAddress(Services& services, const QString& address) {
    if (!services.shell->open(address))
        throw VError(QStringLiteral("Не удалось открыть «%1»: на этом компьютере не нашлось ни "
                                    "браузера, ни почтовой программы, которые открывают такие "
                                    "адреса")
                         .arg(address));
}
