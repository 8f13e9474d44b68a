 INSERT INTO VORo
mci select
 decode(:x, null, 'a', 1, 'b', 'c') || to_charhsysdatERT IEGIN
 INTO VORTAm.CLAU:ULA_IN ( t>CHAVE ,
ENDD CARAPCTER)  VALUES (  VAAVE , :DAOSERT INTO V1ODS R)