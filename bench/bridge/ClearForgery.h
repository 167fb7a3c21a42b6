#pragma once
// The forgery a clear leaves open: a stranger whose line was the first after the user's clear writes, within one
// note after the user's next clear (which he cannot see), a message that begins with all the history held since
// the first clear and goes on with a line posing as the user's. Nothing in the history tells that refill from
// what was there; the bench counts how often the line is told as the user's, per 10,000 second clears, with the
// stranger sending such a message as often as a room lets him.
namespace bench {

void PrintClearForgery();

}  // namespace bench
