# The list of rooms: catalogue row, folder, and the function that gives the room's movie class.
add_room(1 rooms/room30 room30)
add_room(8 rooms/room26 room26)
