#pragma once

#include "Kernel/SubjectInfo.h"

#include <type_traits>
#include <typeinfo>

namespace qv {

// The casts of a message to its own class. A handler that has already told the class (by the
// message's kind, code or the observer it was addressed to) casts with `messageCast`: a plain
// static cast in release builds; in builds without NDEBUG it is verified, and a message of another
// class is logged as a critical failure and stops the program there, instead of being read as the
// wrong class. Code that genuinely asks whether a message is of a class (a queued message meeting
// a newcomer of any class) uses `messageAs`, which answers null when it is not.
//
// Null casts to null with either.

namespace message_cast_detail {

// Logs that `message` is not a `wanted` and aborts.
[[noreturn]] void refuseMessage(const std::type_info& wanted, const SubjectInfo* message);

template <typename Message, typename Base>
concept DownFrom = std::is_class_v<Base> && std::is_polymorphic_v<std::remove_cv_t<Base>> &&
                   std::is_base_of_v<std::remove_cv_t<Base>, std::remove_cv_t<Message>>;

// The message whose complete object is at `complete`: every message class derives first from
// SubjectInfoRegistry, whose first base is SubjectInfo, so the record starts the object.
inline const SubjectInfo* recordAt(const void* complete)
{
    return static_cast<const SubjectInfo*>(complete);
}

} // namespace message_cast_detail

// `message`, which the caller knows to be a `Message`, as one.
template <typename Message, typename Base>
    requires message_cast_detail::DownFrom<Message, Base>
Message* messageCast(Base* message)
{
#ifndef NDEBUG
    if (message != nullptr && dynamic_cast<Message*>(message) == nullptr) {
        message_cast_detail::refuseMessage(typeid(Message), dynamic_cast<const SubjectInfo*>(message));
    }
#endif
    return static_cast<Message*>(message);
}

template <typename Message, typename Base>
    requires message_cast_detail::DownFrom<Message, Base>
Message& messageCast(Base& message)
{
    return *messageCast<Message>(&message);
}

// The message a request's receiver is handed as its untyped second argument: the complete object
// of the message the callback was attached to (RegistryExcute::resetCallFuctor), known to be a
// `Message`.
template <typename Message>
    requires std::is_base_of_v<SubjectInfo, std::remove_cv_t<Message>>
Message* messageCast(void* complete)
{
#ifndef NDEBUG
    if (complete != nullptr) {
        const SubjectInfo* record = message_cast_detail::recordAt(complete);
        if (dynamic_cast<const void*>(record) != complete) {
            message_cast_detail::refuseMessage(typeid(Message), nullptr);
        }
        if (dynamic_cast<const Message*>(record) == nullptr) {
            message_cast_detail::refuseMessage(typeid(Message), record);
        }
    }
#endif
    return static_cast<Message*>(complete);
}

// `message` as a `Message`, or null when it is of another class.
template <typename Message, typename Base>
    requires message_cast_detail::DownFrom<Message, Base>
Message* messageAs(Base* message)
{
    return dynamic_cast<Message*>(message);
}

} // namespace qv
