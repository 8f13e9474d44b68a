-- Catalogue view of the database users, in the shape of the ALL_USERS view of Oracle
-- (USERNAME, USER_ID, CREATED); the authorised-user search joins it with the employees.

CREATE VIEW ALL_USERS AS SELECT U.USUARIO USERNAME, U.USER_ID, U.CREATED FROM VORTA.USUARIO U;
