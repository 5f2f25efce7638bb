#pragma once
// The deadline card printed from what the schedule's card shows, saved or not.
bool PrintDeadlineCard();
