#pragma once
// Turns among the processes of this user, first come first served: each waiter leaves a ticket
// in a folder of the user's, a file named by when it came and by its process; the turn is the
// oldest ticket's whose process still runs. For what only one process of the user may run at a
// time, whatever number of suites run at once.

#include <QString>

#include <chrono>

namespace korvala::e2e {

class TurnQueue
{
public:
    // The tickets are kept in `folder`, made when missing (it must be the user's own).
    explicit TurnQueue(QString folder);
    ~TurnQueue(); // gives the turn up, or the place in the queue
    TurnQueue(const TurnQueue &) = delete;
    TurnQueue &operator=(const TurnQueue &) = delete;

    // Waits until it is this one's turn, or `limit` has passed (then false, with what holds it).
    bool wait(std::chrono::milliseconds limit, QString *error);

private:
    QString folder_;
    QString ticket_; // this one's, once it waits
};

} // namespace korvala::e2e
