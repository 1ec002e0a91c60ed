#pragma once
// What closing the frame does with the session: keep it for later, delete it, or stay.
namespace shell {

enum class ClosingDecision {
    Close,  // the wizard ends
    Stay,   // the closing is cancelled; the page on screen opens again
};

// Asks about a started session (its Question 1 answer file exists) and acts on the answer:
// Yes keeps it for later (the saved-session form; a file that cannot be written is reported
// and the closing cancelled, so nothing is lost), No asks again and deletes the session file,
// its page answer files and its empty work folder, Cancel stays. A session that has not
// started is left alone.
ClosingDecision closeSession();

} // namespace shell
