/*
 * Builds the maker's four-paragraph product message and shows it in an information box with only
 * an OK button and a fixed title. The caller's product title is placed in the first paragraph's
 * last sentence. An empty title falls back to the application title as it is at the time of the
 * call.
 */
#include "shell/tellmark_products.h"

#include "platform/dialogs.h"

namespace shell {

QString tellmarkProductsMessage(const QString& productTitle)
{
    // The title is chosen on each call, so an empty argument names whatever application title the
    // frame has set by then.
    const QString product = productTitle.isEmpty() ? platform::applicationTitle() : productTitle;
    // The break goes between paragraphs only, three times in all; the text ends after its last
    // sentence with no break.
    const QString paragraphBreak = QStringLiteral("\r\r\n");
    return QStringLiteral("Thank you for purchasing one of Tellmark's business productivity tools. ")
        + QStringLiteral("Tellmark, Inc. is dedicated to providing a wide range of business information ")
        + QStringLiteral("and practical guidance, supported by solution-oriented productivity tools like ")
        + product + QStringLiteral(".")
        + paragraphBreak
        + QStringLiteral("Visit the Tellmark Small Business Hub at www.tellmark.example ")
        + QStringLiteral("and discover a site tailored to the needs of your business.")
        + paragraphBreak
        + QStringLiteral("Small businesses want concise, ready-to-use business information that saves ")
        + QStringLiteral("them time. The Hub gives it to you: practical checklists, sample plans and ")
        + QStringLiteral("clear answers to the questions business owners ask most.")
        + paragraphBreak
        + QStringLiteral("Get the information and the online business tools you need from Tellmark, ")
        + QStringLiteral("and take your next business decision with confidence.");
}

void showTellmarkProducts(const QString& productTitle)
{
    // The box's answer is not used, since OK is the only button. The title constant is converted
    // from Latin-1 to a QString.
    platform::messageBox(tellmarkProductsMessage(productTitle), platform::MessageIcon::Information,
                         platform::MessageButtons::Ok, 0, QString::fromLatin1(kTellmarkProductsTitle));
}

} // namespace shell
