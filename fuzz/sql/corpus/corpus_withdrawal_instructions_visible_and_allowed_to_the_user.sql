SELECT * FROM (
SELECT codigo_instrucao_cobranca "Código", descricao "Descrição" FROM VORTA_FIN.Instrucao_Cobranca WHERE visivel_titulo_receber = 1 AND vorta_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1
)
/* Clausula WHERE */
/* Clausula ORDER BY */