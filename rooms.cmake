# The list of rooms: catalogue row, folder, and the function that gives the room's movie class.
add_room(1 rooms/room30 room30)
add_room(2 rooms/room33 room33)
add_room(3 timeline_rooms/room22 room22)
add_room(4 timeline_rooms/drimmon drimmon)
add_room(6 rooms/room19 room19)
add_room(7 rooms/brisolet brisolet)
add_room(15 rooms/room19 room19_second_edition)
