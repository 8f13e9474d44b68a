delete /*PRG #4086*/ from vorta_fin.parametros
 where ID_PARAMETRO = :OLD_ID_PARAMETRO