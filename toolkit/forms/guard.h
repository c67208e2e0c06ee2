#pragma once
// Every event handler runs inside the guard: a failure that escapes it abandons the
// handler, is shown in the error box, and the program goes on.

#include "toolkit/rules/failure.h"

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace tk {

// Runs the handler; any exception escaping it is shown in the error box.
void guarded(const std::function<void()>& handler);

namespace detail {

template<class Receiver, class R, class C, class... Args>
auto guardedMember(Receiver* receiver, R (C::*handler)(Args...))
{
    return [receiver, handler](Args... args) { guarded([&] { (receiver->*handler)(std::forward<Args>(args)...); }); };
}

template<class Receiver, class R, class C, class... Args>
auto guardedMember(Receiver* receiver, R (C::*handler)(Args...) const)
{
    return [receiver, handler](Args... args) { guarded([&] { (receiver->*handler)(std::forward<Args>(args)...); }); };
}

// A handler is a member function of its receiver, or any other callable.
template<class Handler>
concept MemberHandler = std::is_member_function_pointer_v<Handler>;
template<class Handler>
concept CallableHandler = !MemberHandler<Handler>;

// How a signal reaches its handler. In a page, a click or a timer's tick reaches the
// program on a call of the browser's own, while a modal window's loop waits unwound
// beneath it, and a handler that shows another window modally there could not wait in
// turn: so handlers run from the event queue, which the waiting loop resumes to serve.
#ifdef __EMSCRIPTEN__
inline constexpr Qt::ConnectionType handlerConnection = Qt::QueuedConnection;
#else
inline constexpr Qt::ConnectionType handlerConnection = Qt::AutoConnection;
#endif

} // namespace detail

// Connects a signal to a member handler of the receiver, wrapped in the guard. The
// handler may take fewer arguments than the signal carries (a click handler takes none).
template<class Sender, class Signal, class Receiver, detail::MemberHandler Handler>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, detail::guardedMember(receiver, handler),
                            detail::handlerConnection);
}

// Connects a signal to a callable (run in the receiver's context), wrapped in the guard.
// The callable takes the signal's arguments or none.
template<class Sender, class Signal, class Context, detail::CallableHandler Function>
QMetaObject::Connection on(Sender* sender, Signal signal, Context* context, Function function)
{
    return QObject::connect(
        sender, signal, context,
        [function](auto&&... args) {
            guarded([&] {
                if constexpr (std::is_invocable_v<const Function&, decltype(args)...>)
                    function(std::forward<decltype(args)>(args)...);
                else
                    function();
            });
        },
        detail::handlerConnection);
}

} // namespace tk
