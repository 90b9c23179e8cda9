"""Walking a program's accessible tree as AT-SPI gives it; shared by the end-to-end checks
written in Python."""


def children(node):
    return [node.get_child_at_index(index) for index in range(node.get_child_count())]


def descendants(node):
    yield node
    for child in children(node):
        yield from descendants(child)


def by_role(top, role):
    return [node for node in descendants(top) if node.get_role() == role]
